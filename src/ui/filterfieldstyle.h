#pragma once

#include <QProxyStyle>

// The filter field's style: the application's, but for the icon of the
// field's clear button.  That icon is looked up with the toolkit's names, in
// the toolkit's order and under its conditions, by the platform's theme
// lookup, which has read the icon theme already; the toolkit's own lookup
// would read the whole theme again on the GUI thread for this one icon.
// When the theme has neither name, the application's style decides.
class FilterFieldStyle : public QProxyStyle
{
public:
    FilterFieldStyle();
    ~FilterFieldStyle() override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
