#include "XMLParser/parser/ErrorsList.h"

#include <memory>

#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/framework/HandOver.h"
#include "XMLParser/framework/Strings.h"

namespace XMLParser {

TErrorsList::~TErrorsList() { TErrorsList::Clear(); }

void TErrorsList::Clear() {
  for (int i = 0; i < Count(); ++i) delete Items(i);
  TList::Clear();
}

void TErrorsList::AddError(const std::string& message, TXMLNode* node) {
  HandOver(std::make_unique<TError>(message, node), &TErrorsList::Add, this);
}

void TErrorsList::CreateMessagesList(TStrings* strings) const {
  if (strings == nullptr) return;
  for (int i = 0; i < Count(); ++i) strings->Add(Items(i)->Message);
}

void TErrorsList::CreateNodesList(TStrings* strings) const {
  if (strings == nullptr) return;
  for (int i = 0; i < Count(); ++i) {
    const TXMLNode* node = Items(i)->Node;
    strings->Add(node != nullptr ? node->getName() : std::string());
  }
}

}  // namespace XMLParser
