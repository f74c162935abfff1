#pragma once
// The printer the tests print on: one that writes a PDF file, at a resolution of their choice.
#include <QPrinter>
#include <QString>
#include <memory>

namespace PdfPrinter {
inline std::shared_ptr<QPrinter> make(const QString &file, int dotsPerInch) {
    auto p = std::make_shared<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(file);
    p->setResolution(dotsPerInch);
    return p;
}
} // namespace PdfPrinter
