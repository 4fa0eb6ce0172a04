// A PDF writer into memory at the sheets' resolution, as a paint device for layouts.
#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace quad::test {

class PdfDevice {
public:
    PdfDevice() : m_buffer(&m_bytes), m_writer((m_buffer.open(QIODevice::WriteOnly), &m_buffer)) {
        m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        m_writer.setResolution(1200);
    }
    QPdfWriter& writer() { return m_writer; }
    QRectF body() const { return QRectF(0, 0, m_writer.width(), m_writer.height()); }

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    QPdfWriter m_writer;
};

}  // namespace quad::test
