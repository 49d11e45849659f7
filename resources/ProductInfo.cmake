# Who the program says it is: the one place for its names and version texts. Included by
# resources/ (version header, Windows resource, desktop files) and by the packaging;
# PROJECT_VERSION comes from the top-level project().
set(QUORVALE_PRODUCT_NAME "Quorvale Морской Бой")
set(QUORVALE_FILE_DESCRIPTION "${QUORVALE_PRODUCT_NAME}")
set(QUORVALE_INTERNAL_NAME "${QUORVALE_PRODUCT_NAME}")
set(QUORVALE_ORIGINAL_FILENAME "${QUORVALE_PRODUCT_NAME}")
set(QUORVALE_LEGAL_TRADEMARKS "${QUORVALE_PRODUCT_NAME}")
set(QUORVALE_COMMENTS "${QUORVALE_PRODUCT_NAME} - игра с компьютером в морской бой")
set(QUORVALE_FILE_VERSION "${PROJECT_VERSION}")
set(QUORVALE_PRODUCT_VERSION "${PROJECT_VERSION}")
set(QUORVALE_RELEASE_DATE "2026-12-18")

# The reverse-DNS id names the desktop entry, the icon and the metainfo alike.
set(QUORVALE_APPLICATION_ID "org.quorvale.seabattle")
set(QUORVALE_EXECUTABLE "quorvale-seabattle")

# Who makes it, as the package names its maintainer.
set(QUORVALE_VENDOR "Quorvale")
set(QUORVALE_CONTACT "Quorvale team <team@quorvale.invalid>")
