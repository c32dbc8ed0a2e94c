#include <cstdio>

int main() {
  std::fputs("tessaly-cli: not built yet\n", stderr);
  return 2;
}
