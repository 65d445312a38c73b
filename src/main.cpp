#include "front/run_passes.h"

int main(int argc, char** argv) { return veltrane::run_passes(argc, argv); }
