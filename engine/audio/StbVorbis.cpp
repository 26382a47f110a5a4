// The translation unit that holds the Ogg Vorbis decoder's code (Debian's stb_vorbis). Only decoding from
// memory is used: the file reading is ours.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h>
