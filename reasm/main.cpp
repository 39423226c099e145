#include "reasm/quendo_program.h"

int main(int argc, char** argv) {
    return reasm::RunQuendo(argc, argv);
}
