// SPDX-License-Identifier: MIT
#include "fuzz_support.h"

#include "lexicon/lexicon.h"

// Completes the word tables once, before the first input, as the programs do at
// start-up, so that no input pays for it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    dervolis::lexicon::reiksmes();
    return 0;
}
