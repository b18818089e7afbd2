// SPDX-License-Identifier: MIT
#include "app/convert_help.h"

namespace dervolis::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: dervolis-convert words [--feminine] [--lowercase] [NUMBER...]\n"
    "       dervolis-convert words --fraction [--lowercase] [DIGITS...]\n"
    "       dervolis-convert digits [--fraction] [--point] [WORDS...]\n"
    "       dervolis-convert digits --lenient [--fraction] [WORDS...]\n"
    "       dervolis-convert digits --form [WORDS...]\n"
    "       dervolis-convert digits --ordinal-ending [WORDS...]\n"
    "       dervolis-convert amount [--currency CODE] [--cents-digits] [--no-zero-cents]\n"
    "                               [--lowercase] [AMOUNT...]\n"
    "       dervolis-convert amount --read [--point] [WORDS...]\n"
    "       dervolis-convert --help | --version\n";

constexpr std::string_view kHelp =
    "\n"
    "Converts numbers between digits and Lithuanian number words.\n"
    "\n"
    "  words        written numbers to words: 21 gives \"Dvidešimt vienas\",\n"
    "               12,05 gives \"Dvylika sveikų penkios šimtosios\". A number may\n"
    "               have a sign (+, - or −), groups of three digits separated by\n"
    "               spaces (1 000 000), and a decimal comma or point.\n"
    "  digits       words to digits: \"du šimtai trys\" gives 203, \"minus dvylika\n"
    "               sveikų penkios šimtosios\" gives -12,05. The words must say\n"
    "               the number as it is written; a refusal names the first word\n"
    "               from the right that cannot be placed\n"
    "  digits       integer words are read in any form: any case, gender, kind,\n"
    "               definite or not, singular or plural, every mark optional:\n"
    "               \"dvidešimt penkiais\" gives 25, \"dviejų tūkstančių dvidešimt\n"
    "               šeštųjų\" 2026; words whose forms disagree (\"dviejų tūkstančiai\")\n"
    "               are refused naming the word\n"
    "  digits --form  integer words: the digits, a tab and every form the words\n"
    "               can be, joined by '|': \"dviem\" gives \"2<tab>cardinal masculine\n"
    "               dative|cardinal feminine dative|cardinal masculine\n"
    "               instrumental|cardinal feminine instrumental\"\n"
    "  digits --ordinal-ending  ordinal words as digits and the ending the\n"
    "               norms write: \"du tūkstančiai dvidešimt šeštųjų\" gives 2026-ųjų;\n"
    "               words takes them back: 2026-ųjų, 3-iasis, 30-tūkstantasis\n"
    "  digits --lenient  reads integer words (or with --fraction, fraction words)\n"
    "               as the Dervolis window does: \"šimtas šimtas\" gives 100, \"du\n"
    "               šimtai du šimtai\" 200200, words may name more than 186 digits\n"
    "  amount       amounts of money to words: 1234,56 gives \"Vienas tūkstantis du\n"
    "               šimtai trisdešimt keturi eurai penkiasdešimt šeši centai\"; at\n"
    "               most two digits after the decimal separator (12,5 is 12,50)\n"
    "  amount --read  the words of an amount to digits and the currency's code:\n"
    "               \"penki JAV doleriai 5 ct\" gives \"5,05 USD\"; a final full\n"
    "               stop, \"ct.\" and a comma before the cents are taken\n"
    "  --fraction   only the digits after the decimal separator, as a fraction:\n"
    "               05 gives \"Penkios šimtosios\" and back\n"
    "  --feminine   words: whole numbers for feminine nouns: 21 gives\n"
    "               \"Dvidešimt viena\", 2 gives \"Dvi\"\n"
    "  --lowercase  words, amount: no capital initial, for words inside a sentence\n"
    "  --point      digits, amount --read: write a decimal point instead of a\n"
    "               decimal comma\n"
    "  --currency CODE  amount: the currency, EUR by default; CODE is one of\n"
    "               EUR, USD, GBP, PLN, SEK, NOK, DKK (any case)\n"
    "  --cents-digits   amount: cents in digits: \"... eurai 56 ct\"\n"
    "  --no-zero-cents  amount: no \"nulis centų\" when the cents are zero\n"
    "  --           ends the options; later arguments are operands even when\n"
    "               they begin with '-' (after 'words' or 'amount',\n"
    "               -5 is a number anyway)\n"
    "  --help       shows this text\n"
    "  --version    shows the version\n"
    "\n"
    "Each operand is converted on its own output line. Without operands the\n"
    "standard input is read line by line, one output line per input line. A\n"
    "byte-order mark at the start and a CR at the end of each line (files saved\n"
    "on Windows) are dropped. An empty line gives an empty line. A line that is\n"
    "not a number gives an empty output line and the message\n"
    "\"dervolis-convert: line N: ...\" on the standard error, and the run goes on.\n"
    "Output is written whenever the converter waits for more input, so it can\n"
    "sit in the middle of a pipe.\n"
    "\n"
    "Example: the amounts in the second column of a CSV file with decimal commas\n"
    "  tail -n +2 expenses.csv | cut -d';' -f2 | dervolis-convert words\n"
    "\n"
    "Exit status: 0 when every line converted, 1 when any failed or the input\n"
    "or output failed, 2 for a usage error.\n";

} // namespace

std::string_view usageText()
{
    return kUsage;
}

std::string_view helpText()
{
    return kHelp;
}

} // namespace dervolis::cli
