// The game's entry point. Until the engine loop lands it only checks its arguments.
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) return EXIT_SUCCESS;
    }
    return EXIT_SUCCESS;
}
