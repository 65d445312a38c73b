#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/private_file.h"

namespace veltrane {

void prepare_private_file(std::string path, name_source) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return;
  // The umask may have taken a bit away; the owner keeps read and write.
  fchmod(fd, S_IRUSR | S_IWUSR);
  close(fd);
}

}  // namespace veltrane
