#pragma once
// Styled text laid out at a line width and drawn a block of whole lines at a time: each
// DrawBlock draws the next lines that fit in the height it is given and the following one
// goes on from there. Width may change between blocks; the text goes on from the first
// character not yet drawn.
#include <QTextDocument>
#include <memory>
#include <vector>

class QPainter;

class StyledTextPrinter {
  public:
    // The printer keeps its own copy of the document.
    StyledTextPrinter(const QTextDocument &source, int width);
    ~StyledTextPrinter();

    void setWidth(int width);
    int width() const { return width_; }
    // Draws the next whole lines that fit in `height` with their top-left at (x, y).
    void DrawBlock(QPainter &g, int x, int y, int height);
    // All the text has been drawn.
    bool atEnd() const { return next_ >= lines_.size(); }

  private:
    struct Line {
        double top;
        double bottom;
        int start; // document position of the line's first character
    };
    void layout();

    std::unique_ptr<QTextDocument> doc_;
    int width_ = 0;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};
