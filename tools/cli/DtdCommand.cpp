// xmlparser dtd [--standard] FILE: print the declarations that were read,
// in the DTD writer's own text form.
#include <unistd.h>

#include <cstdio>

#include "XMLParser/writer/HandleStream.h"
#include "XMLParser/writer/WriteBuffer.h"
#include "cli/Command.h"
#include "cli/CommandLine.h"
#include "cli/DocumentRun.h"
#include "cli/ScratchDirectory.h"

namespace xmlparser_cli {

namespace {

// Each entry of the document type writes itself at level 0. In the
// document's standard write mode an external entity writes its reference
// and also its value to a file of its own; those files go to a scratch
// directory that is thrown away, so that printing leaves the user's files
// alone.
void PrintDeclarations(const XMLParser::TDocumentType& documentType) {
  TScratchDirectory scratch;
  XMLParser::TXMLHandleStream standardOutput(STDOUT_FILENO);
  XMLParser::TWriteBuffer out(&standardOutput);
  out.SetFilesDirectory(scratch.Path().string());
  for (XMLParser::TXMLNode* node = documentType.ContentList->getFirst(); node != nullptr;
       node = node->NextNode) {
    node->Write(&out, 0);
  }
  out.Flush();
}

int RunDtd(const TArguments& arguments) {
  const std::string& file = arguments.Files.front();
  TDocumentRun run(arguments);
  const TParseOutcome outcome = run.Parse(file);
  if (outcome != TParseOutcome::Good) return ExitStatus(outcome);
  const XMLParser::TDocumentType* documentType = run.Document()->getDocumentType();
  if (documentType == nullptr) return ExitGood;
  try {
    PrintDeclarations(*documentType);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "xmlparser: cannot print the declarations of %s: %s\n", file.c_str(), error.what());
    return ExitTrouble;
  }
  return ExitGood;
}

const TCommandRegistration registration({"dtd", "[--standard] FILE", "print the declarations that were read",
                                         optNone, true, RunDtd});

}  // namespace

}  // namespace xmlparser_cli
