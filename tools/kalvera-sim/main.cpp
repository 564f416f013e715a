#include "Sim.h"

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    return kalvera::RunSim(std::cin, std::cout, std::cerr);
}
