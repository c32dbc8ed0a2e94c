#pragma once

#include <functional>
#include <string>

namespace tessaly {

class GameLink;
class Genome;
class RegistryAccess;
class UserPrompts;

// What the "Interface Control" frame chooses for an egg; the defaults are
// what the page starts with.
struct EggRequest {
  int sex = 0;         // 0 either, 1 male, 2 female
  int eggPicture = 1;  // 0..5; "Light green speckled"
  bool virginBirth = true;
  std::string moniker = "EVE_";  // the second parent's genome file stem
};

// "&Lay Egg" and "Remove Selected Trel": the open genome becomes "mirl.gen"
// in Kindlewood's genetics directory and one macro makes an egg of it.
class EggLaying {
 public:
  static constexpr int MinimumGenes = 20;
  static constexpr const char* TemporaryGenome = "mirl.gen";
  static constexpr const char* RemoveMacro = "inst,targ trel,kill targ,endm";

  EggLaying(GameLink& link, RegistryAccess& registry, UserPrompts& prompts);

  // Moves on before each egg: 64, 128, ... 320, then 0 again.
  int EggPosition = 0;

  // Run once every check has passed, just before the genome is written: the
  // editor takes its open windows' values here, so a refused egg takes none.
  std::function<void()> beforeSerialise;

  // Returns true when Kindlewood took the macro.
  bool LayEgg(const Genome& genome, const EggRequest& request);
  bool RemoveSelectedCreature();

  // LayEgg's two halves, for a caller that talks to Kindlewood on another
  // thread: every check and "mirl.gen" written from the genome (false: it
  // has reported why not), then the egg macro for a genome of that many
  // genes.
  bool WriteTemporaryGenome(const Genome& genome, const EggRequest& request);
  bool SendEgg(const EggRequest& request, int geneCount);

  // The position after `position`; the egg goes to x = 2408 + that.
  static int NextEggPosition(int position);
  static std::string EggMacro(const EggRequest& request, int x);

 private:
  GameLink& link_;
  RegistryAccess& registry_;
  UserPrompts& prompts_;
};

}  // namespace tessaly
