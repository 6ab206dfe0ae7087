// The decimal separator follows the user's regional settings, also when the
// desktop announces a change while the program runs.

#include "app/startup.h"
#include "model/value_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <gtest/gtest.h>

TEST(RegionalSettings, SeparatorIsReadAgainWhenTheLocaleChanges) {
    app::followRegionalSettings();
    const std::string system = QLocale::system().decimalPoint().toStdString();
    EXPECT_EQ(model::decimalSeparator(), system);

    model::setDecimalSeparator(system == "," ? "." : ",");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(model::decimalSeparator(), system);
    model::setDecimalSeparator(".");
}
