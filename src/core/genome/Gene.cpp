/*
 * Allocates genes from per-thread lists of freed blocks and runs the payload operations shared by
 * all gene kinds. Those operations pass the gene to the member table of its kind, obtained through
 * the virtual Members().
 */
#include "genome/Gene.h"

#include <array>
#include <new>

#include "genome/GenomeWriter.h"
#include "genome/MemberTable.h"

namespace tessaly {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ReuseGeneBlocks = false;  // let AddressSanitizer see every gene's lifetime
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ReuseGeneBlocks = false;
#else
constexpr bool ReuseGeneBlocks = true;
#endif
#else
constexpr bool ReuseGeneBlocks = true;
#endif

constexpr std::size_t Granule = 16;
constexpr std::size_t LargestReused = 512;
constexpr std::size_t MostKeptPerSize = 1024;

// The link is stored inside the freed block itself, so the lists need no memory of their own.
struct FreeBlock {
  FreeBlock* next;
};

// Free gene blocks of one thread, by size in granules. Never destroyed, so
// genes released during program exit still find it.
struct GeneBlockCache {
  // Indexed directly by size in granules, 0 to 32, hence the extra element.
  std::array<FreeBlock*, LargestReused / Granule + 1> heads{};
  std::array<std::size_t, LargestReused / Granule + 1> counts{};
};

GeneBlockCache& Cache() {
  thread_local GeneBlockCache* cache = new GeneBlockCache;
  return *cache;
}

// Rounds up, so 40 bytes take 3 granules, a block of 48.
std::size_t Granules(std::size_t size) { return (size + Granule - 1) / Granule; }

}  // namespace

void* Gene::operator new(std::size_t size) {
  if (!ReuseGeneBlocks || size > LargestReused) return ::operator new(size);
  const std::size_t granules = Granules(size);
  GeneBlockCache& cache = Cache();
  if (FreeBlock* block = cache.heads[granules]) {
    cache.heads[granules] = block->next;
    --cache.counts[granules];
    return block;
  }
  // Allocates the rounded size, not the requested one, because the block may later serve any gene
  // with the same granule count.
  return ::operator new(granules * Granule);
}

// The size must be that of the complete object, which the virtual destructor ensures when deleting
// through a Gene pointer. It picks the same list that operator new uses.
void Gene::operator delete(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (!ReuseGeneBlocks || size > LargestReused) {
    ::operator delete(block);
    return;
  }
  const std::size_t granules = Granules(size);
  GeneBlockCache& cache = Cache();
  // Caps each list, so that releasing many genes does not hold their memory for good.
  if (cache.counts[granules] >= MostKeptPerSize) {
    ::operator delete(block);
    return;
  }
  cache.heads[granules] = new (block) FreeBlock{cache.heads[granules]};
  ++cache.counts[granules];
}

void Gene::SetMembers(Genome& genome) { Members().Read(*this, genome); }

void Gene::GetMembers(GenomeWriter& writer) const {
  writer.WriteGeneHeader(*this);
  Members().Write(*this, writer);
}

void Gene::VisitMembers(MemberVisitor& visitor) { Members().Visit(*this, visitor); }

int Gene::PayloadLength() const { return Members().Length(); }

}  // namespace tessaly
