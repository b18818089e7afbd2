# SPDX-License-Identifier: MIT
"""Prints about BYTES bytes of running Lithuanian text with numbers in it, a
paragraph a line, from a fixed seed: the corpus of scripts/corpus-bench and of
bench/python_threads.py. python3 bench/corpus_text.py BYTES"""

import random
import sys

SENTENCES = [
    "{y} m. {mo} {d} d. savivaldybė keliams tvarkyti skyrė {n} Eur.",
    "Posėdis prasidės {h}:{mi} val.",
    "Per pastaruosius metus gyventojų sumažėjo {p} proc., iki {n}.",
    "Bilietas kainuoja {e},{c} Eur, vaikams – {s} Eur.",
    "Kelio ruožas nuo {s} iki {p} km bus remontuojamas {y} m.",
    "Krepšininkai laimėjo {s}:{p} ir užėmė {p}-ąją vietą.",
    "Sandėlyje laikoma {n} t grūdų ir {e} kg sėklų.",
    "Tai nutiko XV a. pradžioje.",
    "Ataskaitoje nurodyta, kad pelnas siekė {n} tūkst. Eur.",
    "Temperatūra nukrito iki −{p} °C.",
]

MONTHS = ["sausio", "vasario", "kovo", "balandžio", "gegužės", "birželio", "liepos",
          "rugpjūčio", "rugsėjo", "spalio", "lapkričio", "gruodžio"]


def paragraphs(size, seed=20261218):
    generator = random.Random(seed)
    written = 0
    while written < size:
        line = " ".join(
            generator.choice(SENTENCES).format(
                y=generator.randint(1990, 2030), mo=generator.choice(MONTHS),
                d=generator.randint(1, 28), h=generator.randint(0, 23),
                mi=f"{generator.randint(0, 59):02d}", n=generator.randint(100, 10 ** 7),
                s=generator.randint(2, 99), p=generator.randint(2, 40),
                e=generator.randint(1, 999), c=f"{generator.randint(0, 99):02d}")
            for _ in range(generator.randint(3, 8)))
        written += len(line.encode("utf-8")) + 1
        yield line


if __name__ == "__main__":
    sys.stdout.reconfigure(newline="\n")
    for paragraph in paragraphs(int(sys.argv[1])):
        print(paragraph)
