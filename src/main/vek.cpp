// The program's entry point: hands over to the application object at once.
#include "platform/gui/Application.h"

int main(int argc, char** argv) { return vek::RunApplication(argc, argv); }
