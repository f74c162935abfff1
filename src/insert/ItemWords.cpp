#include "insert/ItemWords.h"

#include "insert/ViewsWords.h"
#include "menus/InsertTable.h"
#include "menus/MenuTable.h"
#include "plot/StageItem.h"

#include <QHash>
#include <QRegularExpression>

namespace ItemWords {
namespace {

QString cleanCaption(QString caption) {
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption.trimmed();
}

// Captions that name a speaker layout as a word are read the way a crew says them.
QString spokenCaption(const QString &caption) {
    static const QHash<QString, QString> said = {{QStringLiteral("FourTens"), QStringLiteral("4x10")},
                                                 {QStringLiteral("EightTens"), QStringLiteral("8x10")},
                                                 {QStringLiteral("Fifteen"), QStringLiteral("1x15")}};
    return said.value(caption, caption);
}

// An amp's menu path alone sounds like an instrument ("Guitar Fender"): under the Amps menu the
// first step names the kind of amp and the rest which one ("Guitar amp, Fender").
QString crewWords(const QString &topMenu, QStringList path) {
    if (topMenu.compare(QLatin1String("AmpsMenu"), Qt::CaseInsensitive) != 0)
        return path.join(QLatin1Char(' '));
    const QString kind = path.takeFirst() + QStringLiteral(" amp");
    return path.isEmpty() ? kind : kind + QStringLiteral(", ") + path.join(QLatin1Char(' '));
}

// A view suffix of a catalogue key ("RA") in words ("right angled view"); empty for none.
QString viewWords(const QString &suffix) {
    static const std::pair<View, const char *> words[] = {{View::L, "left view"},
                                                          {View::R, "right view"},
                                                          {View::LA, "left angled view"},
                                                          {View::RA, "right angled view"},
                                                          {View::Back, "back view"},
                                                          {View::BackLA, "back left angled view"},
                                                          {View::BackRA, "back right angled view"}};
    for (const auto &[view, text] : words)
        if (suffix.compare(viewSuffix(view), Qt::CaseInsensitive) == 0)
            return QLatin1String(text);
    return {};
}

// A riser's name holds the sizes its label shows ("riser8m. X 2m. X 40cm."): read as
// "Riser, 8 m by 2 m by 40 cm"; without a label, "Riser".
QString riserWords(const QString &nom) {
    static const QRegularExpression size(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(cm|m|ft|in)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList sizes;
    for (auto i = size.globalMatch(nom.mid(5)); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        sizes << m.captured(1) + QLatin1Char(' ') + m.captured(2).toLower();
    }
    return sizes.isEmpty() ? QStringLiteral("Riser")
                           : QStringLiteral("Riser, ") + sizes.join(QStringLiteral(" by "));
}

// Catalogue label (case folded) -> the menu path under its top menu ("Straight Vocal").
const QHash<QString, QString> &labelWords() {
    static const QHash<QString, QString> words = [] {
        QHash<QString, const MenuRow *> rows;
        for (const MenuRow &row : menuRows())
            rows.insert(row.name.toCaseFolded(), &row);
        QHash<QString, QString> out;
        for (const InsertRow &ins : insertRows()) {
            const QString key = ins.label.toCaseFolded();
            if (out.contains(key))
                continue;
            QStringList path;
            const MenuRow *row = rows.value(ins.menu_item.toCaseFolded());
            for (; row && row->kind != MenuKind::Top; row = rows.value(row->parent.toCaseFolded()))
                path.prepend(spokenCaption(cleanCaption(row->caption)));
            if (!path.isEmpty())
                out.insert(key, crewWords(row ? row->name : QString(), path));
        }
        return out;
    }();
    return words;
}

} // namespace

QString readableLabel(const QString &nom) {
    if (nom.startsWith(QLatin1String("riser"), Qt::CaseInsensitive))
        return riserWords(nom);
    QString key = nom;
    QString number;
    static const QRegularExpression counted(QStringLiteral("^(.*)\\.(\\d+)$"));
    if (const QRegularExpressionMatch m = counted.match(nom); m.hasMatch()) {
        key = m.captured(1);
        number = m.captured(2);
    }
    // The longest catalogue label the key starts with: the rest is the view suffix.
    const QString folded = key.toCaseFolded();
    QString words;
    qsizetype best = 0;
    const QHash<QString, QString> &all = labelWords();
    for (auto i = all.begin(); i != all.end(); ++i)
        if (i.key().size() > best && folded.startsWith(i.key())) {
            best = i.key().size();
            words = i.value();
        }
    QString view;
    if (words.isEmpty())
        words = QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
    else
        view = viewWords(key.mid(best));
    if (!number.isEmpty())
        words += QLatin1Char(' ') + number;
    return view.isEmpty() ? words : words + QStringLiteral(", ") + view;
}

QString whatItIs(const StageItem &item) {
    if (item.note)
        return item.message.simplified() + QStringLiteral(", text");
    if (item.isagroup)
        return item.label + QStringLiteral(", group");
    if (item.imported)
        return item.label + QStringLiteral(", image");
    return readableLabel(item.label);
}

QString turnWords(int angle) {
    const int a = ((angle % 360) + 360) % 360;
    if (a == 0)
        return {};
    // The picture turns clockwise on the screen by its angle; past a half turn it is the
    // shorter turn the other way.
    return a <= 180 ? QStringLiteral("turned %1 degrees clockwise").arg(a)
                    : QStringLiteral("turned %1 degrees counterclockwise").arg(360 - a);
}

} // namespace ItemWords
