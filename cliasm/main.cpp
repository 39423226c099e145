#include "cliasm/telmur.h"

int main(int argc, char** argv) {
    return cliasm::RunTelmur(argc, argv);
}
