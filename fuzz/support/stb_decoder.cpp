// stb's image decoder, built here from the system's header with the fuzzers' coverage and sanitizers. The
// game takes the same code from the system's library, which has neither; a fuzzer that links this copy calls
// it in the library's place.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
