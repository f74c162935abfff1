/*
 * Holds a fixed table of named groups of item labels whose pictures need telling apart. generate()
 * walks the groups in order, looks up the front view carrying each label among its items, and puts
 * the pictures it finds ahead of the categories on both contact sheets, under the heading "family:
 * " plus the group's name. The table is plain data, built on the first call and constant from then
 * on, so a change here alters the sheets without touching any drawing code.
 */
#include "core_families.h"

namespace art {

// Hands out a reference to one table that lives until the program ends, so callers may keep the
// reference and loop over it without copying. Because the table is a local static, C++ builds it
// once even when several threads make the first call together.
const std::vector<Family> &families()
{
    // Order matters twice: groups reach the sheets in the order of the rows, and pictures within a
    // group in the order of its labels. A label may stand in several groups, as Clavinet does in
    // three, and its picture is then shown once for each. Labels are matched exactly, case
    // included, so odd spellings such as Wirless_Mic are lookup keys and must agree with the
    // item's own label. A label that no front view carries is passed over without an error.
    static const std::vector<Family> table = {
        {QStringLiteral("amps and cabinets"),
         {"FenderAmp", "Vox", "Nashville", "BlondeBassman", "KeyAmp", "BassAmp", "FourTens", "EightTens", "Ampeg",
          "Marshall412A", "Marshall", "MarshallCabs", "Marshallw/head"}},
        {QStringLiteral("keyboards in a case"), {"Upright", "Celesta", "Clavinet", "Wurlitzer", "Harpsichord", "Rhodes"}},
        {QStringLiteral("hand and orchestral drums"),
         {"SnareDrum", "Surdo", "Tom1", "Tom2", "FloorTom", "Tamborim", "Tambourine", "TamborAlegre", "CajaVallenata",
          "Daf", "Matka"}},
        {QStringLiteral("standing and paired hand drums"),
         {"Atabaque", "Djembe", "Conga", "Nagada", "Timbales", "Bongos"}},
        {QStringLiteral("electric pianos and clavinet"),
         {"Rhodes", "RhodesLegs", "YamahaCP70", "PianoSynth", "Clavinet", "Wurlitzer"}},
        {QStringLiteral("bowed strings"), {"Violin", "Viola", "Cello"}},
        {QStringLiteral("small guitars and steels"), {"Ukulele", "Charango", "Cuatro", "Mandolin", "LapSteel", "Steel"}},
        {QStringLiteral("pads and beat boxes"), {"DrumMachine", "Sampler", "PercussionPad"}},
        {QStringLiteral("saxophones"), {"AltoSax", "Sax", "BaritoneSax", "SopranoSax"}},
        {QStringLiteral("clarinets and bassoons"),
         {"Clarinet", "BassClarinet", "ContraClarinet", "Bassoon", "ContraBassoon"}},
        {QStringLiteral("monitors and boxes"),
         {"Wedge", "LowProfile", "SideFill", "FloorBox", "SmallerMains", "Subwoofer", "SpeakeronStand",
          "SpeakeronStand_w/Sub"}},
        {QStringLiteral("people with empty hands"),
         {"Generic", "Man1", "Man2", "Man3", "Woman1", "Woman2", "Woman3", "Woman4"}},
        {QStringLiteral("barrel drums"), {"Dholak", "TamboraDomInicana", "TamborAlegre"}},
        {QStringLiteral("mallets"), {"Glockenspiel", "Marimba"}},
        {QStringLiteral("cymbals"), {"CrashCymbal", "RideCymbal", "Cymbal", "Hi-Hat", "Gong"}},
        {QStringLiteral("long-necked lutes"), {"Mandolin", "Bouzouki", "Azerisaz", "Tumbi", "Banjo", "Oud"}},
        {QStringLiteral("flutes and whistles"), {"Flute", "Piccolo", "Recorder", "Kaval"}},
        {QStringLiteral("guitarists and bassists"), {"ElecGuitarist", "ElecBassist", "BassistOne", "AcouGuitarist"}},
        {QStringLiteral("mics on stands"),
         {"VocalDynamic", "NeumannU87", "Straight_Vocal", "Boom57", "Left_Instrument", "Right_Instrument"}},
        {QStringLiteral("barriers and shields"), {"Barricade", "DrumShield1", "DrumShield3"}},
        {QStringLiteral("stairs and risers"), {"Stairs", "Steps", "Choir"}},
        {QStringLiteral("organs and the Mellotron"), {"Mellotron", "HammondB3", "HammondSK1", "Clavinet"}},
        {QStringLiteral("bagpipes"), {"Bagpipes", "Gajda"}},
        {QStringLiteral("oboe and English horn"), {"Oboe", "EnglishHorn"}},
        {QStringLiteral("seats and the cajón"), {"Chair", "Stool", "Barstool", "DrumThrone", "Cajon"}},
        {QStringLiteral("steel pans"), {"TenorPan", "GuitarPan", "SixBass"}},
        {QStringLiteral("guitar-bodied strings"), {"AcousticGuitar", "TwelveString", "Tiple", "Guitarron", "Cuatro"}},
        {QStringLiteral("players of small instruments"),
         {"MandolinPlayer", "Violinist", "Cellist", "TrumpetPlayer", "SopranoSaxPlayer", "ZinfoniaPlayer", "DobroPlayer",
          "BanjoPlayer"}},
        {QStringLiteral("brass"), {"Cornet", "Trumpet", "FrenchHorn", "Euphonium", "Tuba"}},
        {QStringLiteral("handhelds, booms and overheads"),
         {"Wired_Mic", "Wirless_Mic", "Left_Vocal", "Right_Vocal", "VocalCondenser", "Overhead", "DrumOverhead"}},
        {QStringLiteral("grand pianos and the CP-70"), {"YamahaCP70", "BabyGrand", "SmallerGrand", "ClosedGrand"}},
        {QStringLiteral("projectors and lights"),
         {"Projector_Stage", "Projector_Truss1", "Projector_Truss2", "Projector_Truss3", "Gobo"}},
        {QStringLiteral("guitars on stands"),
         {"GuitarOnStand", "DoubleGuitarsOnStand", "TripleGuitarsOnStand", "Waxes", "AcousticGuitar"}},
        {QStringLiteral("bare stands and mics"),
         {"Stand-No_Mic", "StraightStand-No_Mic", "Clip-On", "GuitarStand", "GuitarOnStand", "MusicStand",
          "ApexStand"}},
    };
    return table;
}

} // namespace art
