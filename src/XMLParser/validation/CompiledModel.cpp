#include "XMLParser/validation/CompiledModel.h"

#include <algorithm>

#include "XMLParser/dom/NodeCast.h"
#include "XMLParser/dom/NodeList.h"
#include "XMLParser/dom/XMLNode.h"
#include "XMLParser/dtd/ContentModel.h"
#include "XMLParser/dtd/DeclCodes.h"
#include "XMLParser/validation/SameNameExactly.h"

namespace XMLParser {

namespace {

// A particle whose name is not blank once trimmed is a leaf.
bool IsLeaf(const TXMLNode& particle) {
  return std::any_of(particle.Name.begin(), particle.Name.end(),
                     [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

}  // namespace

TCompiledModel::TCompiledModel(const TXMLNode& particle) : Particles(1) { Lay(0, particle); }

// A group's particles take the places after everything laid so far, in
// their order, and are laid out in turn; any other node than a leaf or a
// group of a known separator never matches.
void TCompiledModel::Lay(std::size_t position, const TXMLNode& particle) {
  Particles[position].Occurrence = particle.NodeType;
  if (IsLeaf(particle)) {
    Particles[position].Kind = TKind::Leaf;
    Particles[position].Name = &particle.Name.str();
    return;
  }
  const auto* group = NodeAs<const TContentModel>(&particle);
  if (!group || (group->Delimiter != '|' && group->Delimiter != ',')) return;
  const std::size_t first = Particles.size();
  std::size_t count = 0;
  for (const TXMLNode* node = group->Elements->getFirst(); node; node = node->NextNode) ++count;
  Particles.resize(first + count);
  TParticle& laid = Particles[position];
  laid.Kind = group->Delimiter == '|' ? TKind::Choice : TKind::Sequence;
  laid.First = static_cast<std::uint32_t>(first);
  laid.Count = static_cast<std::uint32_t>(count);
  std::size_t at = first;
  for (const TXMLNode* node = group->Elements->getFirst(); node; node = node->NextNode) Lay(at++, *node);
}

bool TCompiledModel::Match(std::size_t position, TXMLNode*& current) const {
  switch (Particles[position].Occurrence) {
    case ocOptional:
      Equal(position, current);
      return true;
    case ocOneOrMore: {
      const bool first = Equal(position, current);
      RepeatWhileEqual(position, current);
      return first;
    }
    case ocZeroOrMore:
      RepeatWhileEqual(position, current);
      return true;
    default:
      return Equal(position, current);
  }
}

// A repetition that matches without consuming would match forever at the
// same place (for instance (a*)*); it ends there instead.
void TCompiledModel::RepeatWhileEqual(std::size_t position, TXMLNode*& current) const {
  for (;;) {
    const TXMLNode* before = current;
    if (!Equal(position, current) || current == before) return;
  }
}

inline bool TCompiledModel::EqualLeaf(const TParticle& leaf, TXMLNode*& current) {
  if (!current) return false;
  const std::string& text = current->Name.str();
  if (leaf.Seen != &text) {
    if (!SameNameExactly(text, *leaf.Name)) return false;
    leaf.Seen = &text;
  }
  current = current->TXMLNode::nextSibling();
  return true;
}

// Match for a leaf, without the calls: a leaf that matches always consumes.
inline bool TCompiledModel::MatchLeaf(const TParticle& leaf, TXMLNode*& current) {
  switch (leaf.Occurrence) {
    case ocOptional:
      EqualLeaf(leaf, current);
      return true;
    case ocOneOrMore: {
      const bool first = EqualLeaf(leaf, current);
      while (EqualLeaf(leaf, current)) {
      }
      return first;
    }
    case ocZeroOrMore:
      while (EqualLeaf(leaf, current)) {
      }
      return true;
    default:
      return EqualLeaf(leaf, current);
  }
}

// A sequence stops at its first particle that fails, a choice at its first
// that matches; an empty sequence matches, an empty choice does not. Leaves,
// the most particles of a group, are matched in the loop.
bool TCompiledModel::Equal(std::size_t position, TXMLNode*& current) const {
  const TParticle& particle = Particles[position];
  switch (particle.Kind) {
    case TKind::Leaf:
      return EqualLeaf(particle, current);
    case TKind::Sequence:
    case TKind::Choice: {
      const bool choice = particle.Kind == TKind::Choice;
      for (std::size_t k = particle.First; k < particle.First + particle.Count; ++k) {
        const TParticle& inner = Particles[k];
        const bool matched = inner.Kind == TKind::Leaf ? MatchLeaf(inner, current) : Match(k, current);
        if (matched == choice) return choice;
      }
      return !choice;
    }
    default:
      return false;
  }
}

}  // namespace XMLParser
