#include "inputlist/GridCell.h"

#include "platform/AccessibleQuiet.h"
#include "platform/Dispatch.h"
#include "platform/TextAlignment.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QValidator>

namespace {
// The plot file keeps each cell's text in at most 255 bytes (UTF-8): typing or pasting past
// that is refused, so no cell is ever cut short in the file.
class ByteLimit : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override {
        return input.toUtf8().size() <= GridCell::kMaxBytes ? Acceptable : Invalid;
    }
};
// What a screen reader reads of a cell. Qt's own line edit answers a question about the text's
// attributes with a run of no characters, and a reader that splits the text it reads into those
// runs (Orca, by language) drops the last letter ("Kic" for "Kick"): here the whole text is one
// run. The rest answers as Qt's line edit does, through the field's own public means.
class CellInterface : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
  public:
    explicit CellInterface(QLineEdit *cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}
    QLineEdit *cell() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? cell()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !cell()->isReadOnly();
        s.readOnly = cell()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // ---- text
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    int characterCount() const override { return int(cell()->text().size()); }
    QString text(int startOffset, int endOffset) const override {
        return cell()->text().mid(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return cell()->cursorPosition(); }
    void setCursorPosition(int position) override { cell()->setCursorPosition(position); }
    int selectionCount() const override { return cell()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && cell()->hasSelectedText()) {
            *startOffset = cell()->selectionStart();
            *endOffset = cell()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { cell()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        cell()->setSelection(startOffset, endOffset - startOffset);
    }
    QRect characterRect(int offset) const override {
        const QString t = cell()->text();
        if (offset < 0 || offset >= t.size())
            return {};
        const QFontMetrics m = cell()->fontMetrics();
        const QRect inside = cell()->contentsRect();
        const QRect at(inside.left() + 1 + m.horizontalAdvance(t.left(offset)), inside.top(),
                       m.horizontalAdvance(t.at(offset)), inside.height());
        return QRect(cell()->mapToGlobal(at.topLeft()), at.size());
    }
    int offsetAtPoint(const QPoint &point) const override {
        return cell()->cursorPositionAt(cell()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int endIndex) override { cell()->setCursorPosition(endIndex); }

    // ---- editing, as typing does (the cell's byte limit holds)
    void deleteText(int startOffset, int endOffset) override {
        cell()->setSelection(startOffset, endOffset - startOffset);
        cell()->del();
    }
    void insertText(int offset, const QString &text) override {
        cell()->setCursorPosition(offset);
        cell()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override {
        cell()->setSelection(startOffset, endOffset - startOffset);
        cell()->insert(text);
    }
};

QAccessibleInterface *cellFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("GridCell") && object && object->isWidgetType())
        return new CellInterface(static_cast<QLineEdit *>(object));
    return nullptr;
}
} // namespace

GridCell::GridCell(int index, QWidget *parent) : QLineEdit(parent), Index(index) {
    static const bool installed = [] {
        QAccessible::installFactory(cellFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setValidator(new ByteLimit(this));
}

void GridCell::setAlignmentCode(int code) {
    alignment_ = code;
    setAlignment(horizontalAlignment() | Qt::AlignVCenter);
}

Qt::Alignment GridCell::horizontalAlignment() const {
    return TextAlignment::toQt(alignment_);
}

void GridCell::keyPressEvent(QKeyEvent *e) {
    if (KeyDown && Dispatch::guarded([&] { return KeyDown(*this, e); }))
        return;
    QLineEdit::keyPressEvent(e);
}

void GridCell::focusInEvent(QFocusEvent *e) {
    focusReason_ = e->reason();
    // Qt tells a screen reader of the focus only after this: the caret and selection moves made
    // here (Tab selects the text, GotFocus puts the caret at the end) would reach it first, as
    // moves in a cell it is not reading yet, which it reads alone (the line, or the letters the
    // selection left) and then takes the focus as old news. Held back, the reader meets the cell
    // by its focus and reads it whole: its row, column and text.
    const AccessibleQuiet quiet(AccessibleQuiet::Everything);
    QLineEdit::focusInEvent(e);
    if (GotFocus)
        Dispatch::guardedVoid([&] { GotFocus(*this); });
}
