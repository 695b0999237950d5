#pragma once

#include <QProxyStyle>

// Makes an item view activate an item on a single click.
class SingleClickStyle : public QProxyStyle
{
public:
    SingleClickStyle();
    ~SingleClickStyle() override;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
