// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

// Acknowledgements that scroll upwards through the widget, line by line, and
// start again from the bottom once the last line has left the top.
class CreditsScroller : public QWidget
{
    Q_OBJECT
public:
    explicit CreditsScroller(QWidget *parent = nullptr);

    // One multi-line text; CR LF, LF and CR all end a line.
    void setText(const QString &text);
    QString text() const { return m_text; }
    QStringList lines() const { return m_lines; }

    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    // Moves the text up by one pixel, as one timer tick does.
    void step();
    // How far the text has moved up since it entered at the bottom.
    int offset() const { return m_offset; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textHeight() const;

    QString m_text;
    QStringList m_lines;
    QTimer m_timer;
    int m_offset = 0;
};
