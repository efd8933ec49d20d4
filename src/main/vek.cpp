// The program's entry point: hands over to the application at once.
#include "app/VekApp.h"

int main(int argc, char** argv) { return vek::RunVek(argc, argv); }
