/*
 * Looks for the first existing guide page among two folders and two languages and hands it to the
 * desktop's URL opener; failing at either step throws a translated std::runtime_error.
 */
#include "app/desktop/guide.h"

#include "app/i18n.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

namespace app {

void openGuide() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString folders[] = {QDir::cleanPath(program + "/guide"),
                               QDir::cleanPath(program + "/../share/laddercircuit/guide")};
    const QString language = QString::fromStdString(i18n::language());
    // The folder is the outer loop, so an English page beside the program comes before a page in
    // the window's language in the second folder.
    for (const QString& folder : folders) {
        for (const QString& name : {language, QStringLiteral("en")}) {
            const QString page = folder + "/" + name + ".html";
            if (!QFileInfo::exists(page)) {
                continue;
            }
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
                throw std::runtime_error(
                    i18n::tr(N_("No web browser could open the guide %1"), {page.toStdString()}));
            }
            return;
        }
    }
    throw std::runtime_error(i18n::tr(N_("The guide was not found in %1 or %2"),
                                      {folders[0].toStdString(), folders[1].toStdString()}));
}

} // namespace app
