#pragma once

#include <QToolButton>

// A tool button that carries a number of the program's own (the state a handler leaves for another).
class TaggedToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    int m_tag = 0;
};
