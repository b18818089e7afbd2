<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>Accessibility</name>
    <message>
        <source>One decimal number: the integer part on the left, a decimal comma, the fractional part on the right. Each part is shown in digits above and in Lithuanian words below; typing in either rewrites the other. When the window opens, a demonstration types numbers; the first key press or click ends it.</source>
        <translation>Vienas dešimtainis skaičius: kairėje sveikoji dalis, tada dešimtainis kablelis, dešinėje trupmeninė dalis. Kiekviena dalis rodoma skaitmenimis viršuje ir lietuviškais žodžiais apačioje; rašant viename lauke, perrašomas kitas. Atsidarius langui, demonstracija pati rašo skaičius; pirmas klavišo paspaudimas ar spustelėjimas ją baigia.</translation>
    </message>
    <message>
        <source>Integer part in digits</source>
        <translation>Sveikoji dalis skaitmenimis</translation>
    </message>
    <message>
        <source>The digits before the decimal comma, at most %1. Typing here writes the number in Lithuanian words in the field below.</source>
        <translation>Skaitmenys prieš dešimtainį kablelį, ne daugiau kaip %1. Rašant čia, skaičius lietuviškais žodžiais užrašomas lauke apačioje.</translation>
    </message>
    <message>
        <source>Integer part in words</source>
        <translation>Sveikoji dalis žodžiais</translation>
    </message>
    <message>
        <source>The integer part in Lithuanian words. Typing words here writes their digits in the field above.</source>
        <translation>Sveikoji dalis lietuviškais žodžiais. Rašant čia žodžius, jų skaitmenys užrašomi lauke viršuje.</translation>
    </message>
    <message>
        <source>Fractional part in digits</source>
        <translation>Trupmeninė dalis skaitmenimis</translation>
    </message>
    <message>
        <source>The digits after the decimal comma, at most %1. Typing here writes the fraction in Lithuanian words in the field below.</source>
        <translation>Skaitmenys po dešimtainio kablelio, ne daugiau kaip %1. Rašant čia, trupmena lietuviškais žodžiais užrašoma lauke apačioje.</translation>
    </message>
    <message>
        <source>Fractional part in words</source>
        <translation>Trupmeninė dalis žodžiais</translation>
    </message>
    <message>
        <source>The digits after the decimal comma as a fraction in Lithuanian words. Typing words here writes their digits in the field above.</source>
        <translation>Skaitmenys po dešimtainio kablelio kaip trupmena lietuviškais žodžiais. Rašant čia žodžius, jų skaitmenys užrašomi lauke viršuje.</translation>
    </message>
</context>
<context>
    <name>EditControl</name>
    <message>
        <source>Only digits can be typed here</source>
        <translation>Čia rašomi tik skaitmenys</translation>
    </message>
    <message>
        <source>At most %1 digits fit here</source>
        <translation>Skaitmenų čia telpa ne daugiau kaip %1</translation>
    </message>
</context>
<context>
    <name>ExceptionReport</name>
    <message numerus="yes">
        <source>The integer part has %n digits; at most %1 digits can be put into words.</source>
        <translation>
            <numerusform>Sveikojoje dalyje yra %n skaitmuo; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
            <numerusform>Sveikojoje dalyje yra %n skaitmenys; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
            <numerusform>Sveikojoje dalyje yra %n skaitmenų; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The fraction part has %n digits without its trailing zeros; at most %1 digits can be put into words.</source>
        <translation>
            <numerusform>Trupmeninėje dalyje be galinių nulių yra %n skaitmuo; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
            <numerusform>Trupmeninėje dalyje be galinių nulių yra %n skaitmenys; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
            <numerusform>Trupmeninėje dalyje be galinių nulių yra %n skaitmenų; skaitmenų žodžiais užrašoma ne daugiau kaip %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>These digits cannot be put into words: &quot;%1&quot; is not a number.</source>
        <translation>Šių skaitmenų žodžiais užrašyti negalima: „%1“ nėra skaičius.</translation>
    </message>
    <message>
        <source>Unexpected error: %1</source>
        <translation>Netikėta klaida: %1</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nežinoma klaida</translation>
    </message>
</context>
<context>
    <name>MemoControl</name>
    <message>
        <source>Not dropped: the text here would be longer than 64 KB, far more than the words of any number.</source>
        <translation>Neperkelta: tekstas čia būtų ilgesnis nei 64 KB – gerokai ilgesnis už bet kurio skaičiaus žodžius.</translation>
    </message>
    <message>
        <source>Not pasted: the text here would be longer than 64 KB, far more than the words of any number.</source>
        <translation>Neįklijuota: tekstas čia būtų ilgesnis nei 64 KB – gerokai ilgesnis už bet kurio skaičiaus žodžius.</translation>
    </message>
</context>
<context>
    <name>NumberPaste</name>
    <message>
        <source>No sign here: the digit fields hold a number without + or −</source>
        <translation>Čia be ženklo: skaitmenų laukuose skaičius rašomas be + ar −</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Converts numbers between digits and Lithuanian words while you type.</source>
        <translation>Verčia skaičius iš skaitmenų į lietuviškus žodžius ir atgal jums berašant.</translation>
    </message>
    <message>
        <source>%1: takes no arguments; see %1 --help</source>
        <translation>%1: argumentų nepriima; žr. %1 --help</translation>
    </message>
    <message>
        <source>%1: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>%1: nėra ekrano langui atverti: nenustatytas nei DISPLAY, nei WAYLAND_DISPLAY</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Digits</source>
        <translation>Skaitmenys</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Žodžiai</translation>
    </message>
    <message>
        <source>Copy the whole number in &amp;words</source>
        <translation>Kopijuoti visą skaičių &amp;žodžiais</translation>
    </message>
    <message>
        <source>Copy the whole number in &amp;digits</source>
        <translation>Kopijuoti visą skaičių &amp;skaitmenimis</translation>
    </message>
</context>
<context>
    <name>RefusalLanguage</name>
    <message>
        <source>English</source>
        <extracomment>The language that the core's catalogue of refusals words the notes in: English or Lithuanian.</extracomment>
        <translation>Lithuanian</translation>
    </message>
</context>
</TS>
