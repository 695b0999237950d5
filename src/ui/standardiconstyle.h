#pragma once

#include <QProxyStyle>

// Gives the widgets it is set on the standard icons they show at start-up,
// the filter field's clear button and the dialog buttons' icons, from the
// program's own icon lookup, looked up when first drawn: the base style
// would have the toolkit read the icon theme's folders on the GUI thread
// while the window is made (2 ms, 5 ms from cold), which the program reads
// on another thread meanwhile.  An icon the theme lacks, and everything
// else, is the base style's, the one the toolkit picks for a proxy made
// without one.
class StandardIconStyle : public QProxyStyle
{
public:
    // Set on `styled` when one is given, which owns it then: setStyle() does
    // not take a style over.
    explicit StandardIconStyle(QWidget *styled = nullptr);
    ~StandardIconStyle() override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
