/*
 * Checks how a document type stores its declarations, finds them by name and looks for its
 * external files. Entries of different kinds share one content list, and a look-up filters by kind
 * and gives the first match in list order; entity look-ups prefer the exact spelling. Several
 * tests look a name up, then change the list or a name directly and look it up again, so that a
 * remembered answer would show. A declaration the document type accepts belongs to it, while a
 * refused or replaced one is the caller's to free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "XMLParser/dom/CharacterData.h"
#include "XMLParser/dom/DOMException.h"
#include "XMLParser/dom/NodeTypes.h"
#include "XMLParser/dom/ProcessingInstruction.h"
#include "XMLParser/dtd/AttDef.h"
#include "XMLParser/dtd/AttListDecl.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/dtd/ElementDecl.h"
#include "XMLParser/dtd/Notation.h"
#include "XMLParser/dtd/Reference.h"
#include "XMLParser/parser/XMLParser.h"
#include "dtd/DocumentTypeBuilder.h"
#include "support/DOMError.h"
#include "support/TestFiles.h"

using namespace XMLParser;
using XMLParserTest::DocumentWithDTD;
using XMLParserTest::DOMErrorOf;

namespace {

std::vector<TXMLNode*> entriesOf(const TDocumentType* dtd) {
  std::vector<TXMLNode*> entries;
  for (TXMLNode* node = dtd->getFirstNode(); node != nullptr; node = node->NextNode) entries.push_back(node);
  return entries;
}

// The declaration is owned by the document type; the returned pointer just identifies it. A second
// element of the same name is kept in the list too.
TElementDecl* declareElement(DocumentWithDTD& d, const std::string& name) {
  auto* decl = new TElementDecl(name, d.Document.get());
  d.DTD->setElementDecl(decl);
  return decl;
}

// The list belongs to the caller until a document type accepts it. The names must differ by more
// than case, because AddAtt takes no second definition of a name.
TAttListDecl* attList(const std::string& element, TXMLDocument* doc, const std::vector<std::string>& atts) {
  auto* list = new TAttListDecl(element, doc);
  for (const std::string& name : atts) list->AddAtt(new TAttDef(name, atCDATA, "", dkImplied));
  return list;
}

}  // namespace

TEST(DocumentType, ConstructionRefusesAnInvalidRootName) {
  TXMLDocument doc;
  EXPECT_EQ(DOMErrorOf([&] { TDocumentType("1x", &doc); }).Message,
            "TXMLDocument.TXMLNode.Create('1x'): invalid character(s) for name");
}

TEST(DocumentType, EntriesGetTheDocumentTypeAsParent) {
  DocumentWithDTD d;
  TElementDecl* decl = declareElement(d, "a");
  EXPECT_EQ(decl->ParentNode, d.DTD);
  EXPECT_EQ(decl->OwnerDocument, d.Document.get());
}

TEST(DocumentType, LookUpsIgnoreCaseAndTheFirstEntryWins) {
  DocumentWithDTD d;
  TXMLDocument* doc = d.Document.get();
  TElementDecl* first = declareElement(d, "item");
  declareElement(d, "ITEM");
  auto* notation = new TNotation("Gif", doc);
  d.DTD->SetNotationDecl(notation);
  d.DTD->SetNotationDecl(new TNotation("gif", doc));
  auto* pi = new TXMLPI("Target", "data", doc);
  d.DTD->SetPI(pi);
  auto* ref = new TPEntityReference("pe", doc);
  // Put straight into the list and not through a setter of the document type, yet the look-up must
  // find it.
  d.DTD->GetContentList()->appendChild(ref);

  // The duplicates ITEM and gif are counted: they stay in the list, though a look-up finds the
  // earlier entry.
  EXPECT_EQ(entriesOf(d.DTD).size(), 6u);
  EXPECT_EQ(d.DTD->getElementDecl("ITEM"), first);
  EXPECT_EQ(d.DTD->GetNotation("GIF"), notation);
  EXPECT_EQ(d.DTD->GetPI("target"), pi);
  EXPECT_EQ(d.DTD->GetPReference("PE"), ref);
  // A notation has this name, so the look-up must compare the kind as well.
  EXPECT_EQ(d.DTD->getElementDecl("gif"), nullptr);  // another type
  EXPECT_EQ(d.DTD->getElementDecl("missing"), nullptr);
}

// General and parameter entities are two name spaces; in each the first
// declaration of a name wins, and names differing in case are two names,
// though a name no entity has exactly still finds one of another case.
TEST(DocumentType, EntitiesOfEachKindHaveANameSpaceAndTheFirstWins) {
  DocumentWithDTD d;
  TGEntityDecl* general = d.general("x", "g");
  TPEntityDecl* parameter = d.parameter("x", "p");
  // Held by a smart pointer because the refusal leaves it with the test.
  auto again = std::make_unique<TPEntityDecl>("x", d.Document.get());
  EXPECT_FALSE(d.DTD->SetEntityDecl(again.get()));
  EXPECT_EQ(again->ParentNode, nullptr);
  TGEntityDecl* upper = d.general("X", "G");
  EXPECT_EQ(d.DTD->GetGEntityDecl("x"), general);
  // The exact name wins, although x comes earlier and matches without regard to case.
  EXPECT_EQ(d.DTD->GetGEntityDecl("X"), upper);
  EXPECT_EQ(d.DTD->GetPEntityDecl("x"), parameter);
  // No parameter entity is spelled X, so the one of another case is found. The general entity X is
  // of the other kind and does not count.
  EXPECT_EQ(d.DTD->GetPEntityDecl("X"), parameter);
  EXPECT_EQ(d.DTD->GetEntityDecl("x"), general);
  EXPECT_EQ(d.DTD->GetPEntityDecl("y"), nullptr);
  // The general x, the parameter x and the general X; the refused one was not added.
  EXPECT_EQ(entriesOf(d.DTD).size(), 3u);
}

// The same through the index that a long list is looked up in.
TEST(DocumentType, ALongListFindsEntitiesByKindAndExactName) {
  DocumentWithDTD d;
  // Fills the list far enough that look-ups go through the index.
  for (int i = 0; i < 20; ++i) d.general("e" + std::to_string(i), "v");
  TPEntityDecl* parameter = d.parameter("Block", "p");
  TGEntityDecl* lower = d.general("block", "g");
  TGEntityDecl* upper = d.general("Block", "G");
  EXPECT_EQ(d.DTD->GetGEntityDecl("block"), lower);
  EXPECT_EQ(d.DTD->GetGEntityDecl("Block"), upper);
  // No entity has this spelling, so the first general one that matches without case is given. The
  // parameter entity Block stands earlier but is of the other kind.
  EXPECT_EQ(d.DTD->GetGEntityDecl("BLOCK"), lower);
  EXPECT_EQ(d.DTD->GetPEntityDecl("block"), parameter);
  // e1 exists, but as a general entity.
  EXPECT_EQ(d.DTD->GetPEntityDecl("e1"), nullptr);
}

TEST(DocumentType, AnAttListDeclForANewElementIsTakenAsItIs) {
  DocumentWithDTD d;
  TAttListDecl* list = attList("e", d.Document.get(), {"a"});
  // True means that the document type has taken the list itself, without copying it.
  EXPECT_TRUE(d.DTD->setAttListDecl(list));
  EXPECT_EQ(d.DTD->getAttListDecl("E"), list);
  // Both the element and the attribute name are matched without regard to case.
  EXPECT_EQ(d.DTD->GetAttDef("E", "A"), list->GetAtt("a"));
  EXPECT_EQ(d.DTD->GetAttDef("e", "b"), nullptr);
  EXPECT_EQ(d.DTD->GetAttDef("f", "a"), nullptr);
}

TEST(DocumentType, AttListDeclsOfOneElementMergeWithClones) {
  DocumentWithDTD d;
  TAttListDecl* existing = attList("e", d.Document.get(), {"a"});
  d.DTD->setAttListDecl(existing);
  TAttDef* firstA = existing->GetAtt("a");
  // Owned here, because merging leaves the later declaration with the caller. Its A matches the
  // existing a and is dropped; b is new and gets cloned.
  std::unique_ptr<TAttListDecl> later(attList("E", d.Document.get(), {"A", "b"}));
  // A type other than the one attList gives, to show that the clone carries it over.
  later->GetAtt("b")->AttType = atID;

  // False means that the element already had a list and the new definitions were merged into it.
  EXPECT_FALSE(d.DTD->setAttListDecl(later.get()));
  EXPECT_EQ(later->ParentNode, nullptr);
  EXPECT_EQ(existing->GetAtt("a"), firstA);
  TAttDef* b = existing->GetAtt("b");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, later->GetAtt("b"));
  EXPECT_EQ(b->AttType, atID);
  EXPECT_EQ(b->ParentNode, existing);
  // Merged definitions go behind those already there.
  EXPECT_EQ(existing->AttDefs->getLast(), b);
  later.reset();  // the clone survives the caller's declaration
  EXPECT_EQ(existing->GetAtt("B")->Name, "b");
}

TEST(DocumentType, SetAttDefCreatesTheListAndKeepsTheFirstDefinition) {
  DocumentWithDTD d;
  auto* first = new TAttDef("id", atID, "", dkRequired);
  // No list exists for e yet, so one is made and given the document. The definition itself is
  // stored, not a copy.
  d.DTD->SetAttDef("e", first);
  TAttListDecl* list = d.DTD->getAttListDecl("e");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->OwnerDocument, d.Document.get());
  EXPECT_EQ(list->GetAtt("ID"), first);

  auto second = std::make_unique<TAttDef>("ID", atCDATA, "", dkImplied);
  d.DTD->SetAttDef("E", second.get());
  // SetAttDef gives no result to check here; the missing parent shows that the definition was
  // refused and is still the test's to free.
  EXPECT_EQ(second->ParentNode, nullptr);
  EXPECT_EQ(list->AttDefs->length(), 1);
  // "E" found the list of e, so no second one was made.
  EXPECT_EQ(entriesOf(d.DTD).size(), 1u);
}

TEST(DocumentType, RepleaceDeclarationTakesTheOldPlace) {
  DocumentWithDTD d;
  TElementDecl* a = declareElement(d, "a");
  TElementDecl* b = declareElement(d, "b");
  TElementDecl* c = declareElement(d, "c");
  // Replacing unlinks the old declaration without freeing it, so the test takes ownership.
  std::unique_ptr<TElementDecl> old(b);
  auto* replacement = new TElementDecl("b", d.Document.get());

  d.DTD->RepleaceDeclaration(b, replacement);
  EXPECT_EQ(entriesOf(d.DTD), (std::vector<TXMLNode*>{a, replacement, c}));
  // The old node must keep no links into the list, or a walk from it would run into its former
  // neighbours.
  EXPECT_EQ(old->ParentNode, nullptr);
  EXPECT_EQ(old->NextNode, nullptr);
  EXPECT_EQ(old->PreviousNode, nullptr);
  EXPECT_EQ(d.DTD->getElementDecl("B"), replacement);
}

TEST(DocumentType, RepleaceDeclarationOfANodeNotInTheListChangesNothing) {
  DocumentWithDTD d;
  TElementDecl* a = declareElement(d, "a");
  auto replacement = std::make_unique<TElementDecl>("b", d.Document.get());
  auto stranger = std::make_unique<TElementDecl>("c", d.Document.get());
  // Null and a declaration from outside the list are refused alike, before the replacement is
  // linked. That is why the smart pointers still own both nodes.
  EXPECT_EQ(DOMErrorOf([&] { d.DTD->RepleaceDeclaration(nullptr, replacement.get()); }).Code, 12);
  EXPECT_EQ(DOMErrorOf([&] { d.DTD->RepleaceDeclaration(stranger.get(), replacement.get()); }).Code, 12);
  EXPECT_EQ(entriesOf(d.DTD), (std::vector<TXMLNode*>{a}));
  EXPECT_EQ(replacement->ParentNode, nullptr);
}

// Changes made past the document type's own operations must show in the
// look-ups just as a walk of the list would see them.
TEST(DocumentType, LookUpsFollowChangesMadeBehindTheirBack) {
  DocumentWithDTD d;
  TXMLDocument* doc = d.Document.get();
  TElementDecl* first = declareElement(d, "a");
  TElementDecl* second = declareElement(d, "A");
  // This look-up comes before the changes, so an answer remembered from it would be wrong below.
  ASSERT_EQ(d.DTD->getElementDecl("a"), first);

  // With a gone, the second element matches as "A", since case is ignored.
  std::unique_ptr<TXMLNode> removed(d.DTD->removeNode(first));
  EXPECT_EQ(d.DTD->getElementDecl("a"), second);

  // Ownership goes back to the list. The node now stands behind second, so list order and not age
  // decides which is found.
  d.DTD->insertNode(removed.release(), nullptr);  // appended after second
  EXPECT_EQ(d.DTD->getElementDecl("a"), second);

  auto* front = new TElementDecl("a", doc);
  // Inserted ahead of both others through the list itself, so it becomes the first match.
  d.DTD->GetContentList()->insertBefore(front, d.DTD->getFirstNode());
  EXPECT_EQ(d.DTD->getElementDecl("a"), front);

  // Clearing frees the declarations, so a look-up must not return one of the old pointers. The
  // entity added next shows that look-ups still work after that.
  d.DTD->GetContentList()->Clear();
  EXPECT_EQ(d.DTD->getElementDecl("a"), nullptr);
  auto* entity = new TGEntityDecl("a", doc);
  d.DTD->GetContentList()->appendChild(entity);
  EXPECT_EQ(d.DTD->GetEntityDecl("a"), entity);
}

TEST(DocumentType, ARenamedEntryIsNoLongerFoundByItsOldName) {
  DocumentWithDTD d;
  TElementDecl* decl = declareElement(d, "old");
  // Finds the entry once under its old name, so that the rename has something to make out of date.
  ASSERT_EQ(d.DTD->getElementDecl("old"), decl);
  decl->setName("new");
  EXPECT_EQ(d.DTD->getElementDecl("old"), nullptr);
  EXPECT_EQ(d.DTD->getElementDecl("new"), decl);
}

// Renamed through setName or the Name field, every kind of entry is found
// where the list's own scan finds it.
TEST(DocumentType, LookUpsAfterRenamesEqualTheScanOfTheList) {
  DocumentWithDTD d;
  TXMLDocument* doc = d.Document.get();
  TElementDecl* decl = declareElement(d, "old");
  TElementDecl* later = declareElement(d, "new");
  auto* entity = new TGEntityDecl("e", doc);
  d.DTD->SetEntityDecl(entity);
  auto* notation = new TNotation("n", doc);
  d.DTD->SetNotationDecl(notation);
  TAttListDecl* list = attList("x", doc, {"a", "b"});
  d.DTD->setAttListDecl(list);
  // One look-up of each kind before the renames, to bring whatever the look-ups remember into use.
  ASSERT_EQ(d.DTD->getElementDecl("old"), decl);
  ASSERT_EQ(d.DTD->GetEntityDecl("e"), entity);
  ASSERT_EQ(d.DTD->GetNotation("n"), notation);
  ASSERT_EQ(d.DTD->GetAttDef("x", "a"), list->GetAtt("a"));

  // The field is written directly, with no call that could report the change. Both elements are
  // now named new, and the earlier in the list must win, not the one that had the name first.
  decl->Name = "new";  // the earlier of two now
  EXPECT_EQ(d.DTD->getElementDecl("new"), decl);
  EXPECT_EQ(d.DTD->getElementDecl("old"), nullptr);
  later->setName("renamed");
  EXPECT_EQ(d.DTD->getElementDecl("renamed"), later);
  entity->Name = "f";
  EXPECT_EQ(d.DTD->GetEntityDecl("f"), entity);
  auto* duplicate = new TGEntityDecl("f", doc);
  EXPECT_FALSE(d.DTD->SetEntityDecl(duplicate));  // the renamed one is found
  // The refusal left it with the test, so it is freed by hand.
  delete duplicate;
  notation->setName("m");
  EXPECT_EQ(d.DTD->GetNotation("m"), notation);
  TXMLNode* b = list->AttDefs->getLast();
  b->Name = "a";  // behind the first "a": still not found by it
  TXMLNode* a = list->AttDefs->getFirst();
  // With the first definition renamed to c, b becomes the first one named a, so the next look-up
  // must give b and no longer the renamed one.
  a->Name = "c";
  EXPECT_EQ(d.DTD->GetAttDef("x", "a"), b);
  EXPECT_EQ(d.DTD->GetAttDef("x", "c"), a);
  list->Name = "y";
  EXPECT_EQ(d.DTD->getAttListDecl("y"), list);
  const TNodeList* entries = d.DTD->GetContentList();
  // Old and new names are checked for each kind. Most pairs have no match, and then both sides
  // must be null. The list's own search serves as the measure.
  for (const char* name : {"new", "renamed", "old", "e", "f", "n", "m", "x", "y"}) {
    // The cast gives both sides one pointer type to compare.
    EXPECT_EQ(static_cast<TXMLNode*>(d.DTD->getElementDecl(name)),
              entries->getChild(name, ELEMENT_DECL_NODE));
    EXPECT_EQ(static_cast<TXMLNode*>(d.DTD->GetEntityDecl(name)), entries->getChild(name, ENTITY_NODE));
    EXPECT_EQ(static_cast<TXMLNode*>(d.DTD->GetNotation(name)), entries->getChild(name, NOTATION_NODE));
    EXPECT_EQ(static_cast<TXMLNode*>(d.DTD->getAttListDecl(name)),
              entries->getChild(name, ATT_LIST_DECL_NODE));
  }
}

// Const look-ups from several threads at once, each of which may find the
// index behind the list (here: after a rename) and bring it up to date.
TEST(DocumentType, ConcurrentLookUpsAgreeWithTheList) {
  DocumentWithDTD d;
  std::vector<TElementDecl*> decls;
  for (int i = 0; i < 200; ++i) decls.push_back(declareElement(d, "e" + std::to_string(i)));
  // Renamed after the last declaration and not looked up since, so the threads start with the
  // change still unseen.
  decls[7]->Name = "renamed";
  const TDocumentType* documentType = d.DTD;
  std::vector<std::thread> readers;
  // Each thread writes to its own slot, so the counters need no lock; what the threads share is
  // the document type they read.
  std::vector<int> found(4, 0);
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i)
        found[t] += documentType->getElementDecl("e" + std::to_string(i)) != nullptr;
      // e7 is no longer found, which leaves 199 hits, and the renamed element makes 200.
      found[t] += documentType->getElementDecl("renamed") == decls[7];
    });
  }
  // The threads must have ended before the results are read and the locals they use are destroyed.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(found, std::vector<int>(4, 200));
}

// Notes each OnFileNotFound call of a document's parser. The handler holds this, and the document
// points to the Parser member, so the recorder must stay in place and live as long as the document
// may retrieve something.
struct FileNotFoundRecorder {
  std::vector<std::pair<TObject*, std::string>> Calls;
  TXMLParser Parser{nullptr};

  explicit FileNotFoundRecorder(TXMLDocument* doc) {
    Parser.OnFileNotFound = [this](TObject* sender, const std::string& fileName) {
      Calls.emplace_back(sender, fileName);
    };
    doc->Parser = &Parser;
  }
};

TEST(DocumentType, RetrieveOfMissingFilesFiresOnFileNotFoundOnce) {
  struct Case {
    std::string publicLiteral, systemLiteral, reported;
  };
  // The system literal is reported when there is one, otherwise the public one. With both empty
  // there is still one report, with an empty name.
  const Case cases[] = {
      {"", "", ""}, {"", "missing.dtd", "missing.dtd"}, {"pub", "", "pub"}, {"pub", "sys", "sys"}};
  for (const Case& c : cases) {
    DocumentWithDTD d;
    FileNotFoundRecorder recorder(d.Document.get());
    d.DTD->SetPublicLiteral(c.publicLiteral);
    // Setting the public literal does not start a retrieval; setting the system literal does. So
    // the public one has to be set first.
    EXPECT_TRUE(recorder.Calls.empty());
    d.DTD->SetSystemLiteral(c.systemLiteral);
    ASSERT_EQ(recorder.Calls.size(), 1u) << c.systemLiteral;
    EXPECT_EQ(recorder.Calls[0].first, d.DTD);
    EXPECT_EQ(recorder.Calls[0].second, c.reported);
    // A failed retrieval adds no entries.
    EXPECT_EQ(d.DTD->getFirstNode(), nullptr);
  }
}

TEST(DocumentType, RetrieveWithoutAHandlerIsSilent) {
  DocumentWithDTD d;
  // This parser has no handler set. Further down the document has no parser at all, and both must
  // be passed over without an exception.
  TXMLParser parser(nullptr);
  d.Document->Parser = &parser;
  EXPECT_NO_THROW(d.DTD->SetSystemLiteral("missing.dtd"));
  d.Document->Parser = nullptr;
  EXPECT_NO_THROW(d.DTD->Retrieve());
}

TEST(DocumentType, ADetachedDocumentTypeRetrievesNothing) {
  TXMLDocument doc;
  FileNotFoundRecorder recorder(&doc);
  // It names the document but was not set as its document type. The recorder hangs on that
  // document, so a retrieval would be noticed; the literal is stored all the same.
  TDocumentType detached("root", &doc);
  detached.SetSystemLiteral("missing.dtd");
  EXPECT_TRUE(recorder.Calls.empty());
  EXPECT_EQ(detached.SystemLiteral, "missing.dtd");
}

TEST(DocumentType, AnExistingPublicLiteralFileIsUsedAndNothingIsReported) {
  const std::string file = XMLParserTest::TestFile("empty.dtd");
  // An empty file is enough, since what counts is that it exists.
  XMLParserTest::WriteFile(file, "");
  DocumentWithDTD d;
  FileNotFoundRecorder recorder(d.Document.get());
  d.DTD->SetPublicLiteral(file);
  // Starts the retrieval. The file named by the public literal is found, so the missing system
  // file is not reported.
  d.DTD->SetSystemLiteral("missing.dtd");
  EXPECT_TRUE(recorder.Calls.empty());
}
