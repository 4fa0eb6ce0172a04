// The floor of a program's start: a C++ program that prints one line, as the command line's
// one card is measured beside it.
#include <cstdio>

int main() { return std::puts("Вариант 1. (s)") < 0 ? 1 : 0; }
