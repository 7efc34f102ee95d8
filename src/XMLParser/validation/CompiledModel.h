#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace XMLParser {

class TXMLNode;

// A particle of a content model (the model itself, a group or a leaf) laid
// out flat once, for matching many elements against it: what a walk of the
// particle tree would work out at every step (is this a leaf, a sequence or
// a choice) is decided when the layout is made. Matching is greedy, left to
// right, without backtracking: elements a particle consumed stay consumed
// even when an enclosing sequence or choice fails later. The particle tree
// must outlive the layout and stay unchanged while it is used.
class TCompiledModel {
 public:
  explicit TCompiledModel(const TXMLNode& particle);

  // The particle, with its occurrence code, at current (the next element
  // not yet consumed, nil when all are), which moves past what it consumes.
  bool Match(TXMLNode*& current) const { return Match(0, current); }
  // One occurrence of the particle at current.
  bool Equal(TXMLNode*& current) const { return Equal(0, current); }

 private:
  enum class TKind : std::uint8_t { Leaf, Sequence, Choice, Never };
  struct TParticle {
    TKind Kind = TKind::Never;
    std::uint8_t Occurrence = 0;
    std::uint32_t First = 0;  // a group's particles, next to each other
    std::uint32_t Count = 0;
    const std::string* Name = nullptr;  // a leaf's
    // The text of the last element name found to equal Name: the names of a
    // parsed tree share one text per name, so the next is known by its
    // address (a layout is used by one thread, while no text goes away).
    mutable const std::string* Seen = nullptr;
  };

  static bool EqualLeaf(const TParticle& leaf, TXMLNode*& current);
  static bool MatchLeaf(const TParticle& leaf, TXMLNode*& current);

  void Lay(std::size_t position, const TXMLNode& particle);
  bool Match(std::size_t position, TXMLNode*& current) const;
  bool Equal(std::size_t position, TXMLNode*& current) const;
  void RepeatWhileEqual(std::size_t position, TXMLNode*& current) const;

  std::vector<TParticle> Particles;  // the particle itself first
};

}  // namespace XMLParser
