#pragma once
// The desktop seams on Qt: the font dialog of the report font, the web browser of the
// desktop started as a detached process, and the settings file.

#include <QPointer>
#include <QWidget>

#include "host/font_chooser.h"
#include "host/process_starter.h"
#include "host/settings.h"

// The report font dialog: only the families of report cells (reportFontFamilies), their
// styles and the sizes 5 to 20 points, with a Japanese sample. A record outside those
// opens on the first face listed or the nearest size.
class QtFontChooser : public FontChooser {
  public:
    void setOwner(QWidget* owner) { m_owner = owner; }
    bool choose(LogFont& font) override;

  private:
    QPointer<QWidget> m_owner;
};

// The default browser's desktop entry as xdg-settings (else xdg-mime) names it, BROWSER
// from the environment, and QProcess::startDetached.
class QtProcessStarter : public ProcessStarter {
  public:
    std::string browserEntryCommand() override;
    std::string browserVariable() override;
    bool startDetached(const std::vector<std::string>& argv) override;
};

// QSettings of the organisation and program "kazuyomi": ~/.config/kazuyomi/kazuyomi.conf.
class QtSettings : public Settings {
  public:
    std::string value(std::string_view key, std::string_view fallback) override;
    bool setValue(std::string_view key, std::string_view value) override;
};
