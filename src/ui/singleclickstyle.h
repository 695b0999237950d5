#pragma once

#include <QProxyStyle>

// Makes an item view activate an item on a single click; everything else is
// the base style's.  The base style is the one the toolkit picks for a proxy
// made without one.
class SingleClickStyle : public QProxyStyle
{
public:
    // Set on `styled` when one is given, which owns it then: setStyle() does
    // not take a style over.
    explicit SingleClickStyle(QWidget *styled = nullptr);
    ~SingleClickStyle() override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
