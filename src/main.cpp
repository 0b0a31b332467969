// Process entry of the client.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: mahjong [--headless] [--frames N] [--screenshot FILE]\n");
      return 0;
    }
  }
  return 0;
}
