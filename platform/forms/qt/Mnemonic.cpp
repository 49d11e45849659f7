/*
 * Turns "A&B" into "A&&B", which Qt shows as "A&B".
 */
#include "Mnemonic.h"

QString WithoutMnemonic(const std::string& caption) {
  return QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
}
