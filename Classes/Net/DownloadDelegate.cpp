/*
 * Clears the downloader's slot when a delegate dies while holding it.
 */
#include "Net/DownloadDelegate.h"

#include "Net/FileDownloader.h"

DownloadDelegate::~DownloadDelegate()
{
    FileDownloader::shareDownloader()->forgetDelegate(this);
}
