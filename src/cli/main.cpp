#include <cstdio>

int main()
{
    std::puts("Použití: kvcalc SOUBOR.dat");
    return 0;
}
