#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// An image file that a package file names and the package lacks.
struct MissingImage {
    std::string image;
    std::string namedBy;

    bool operator<(const MissingImage& other) const
    {
        return image != other.image ? image < other.image : namedBy < other.namedBy;
    }
    bool operator==(const MissingImage& other) const { return image == other.image && namedBy == other.namedBy; }
    friend std::ostream& operator<<(std::ostream& out, const MissingImage& entry)
    {
        return out << entry.image << " (" << entry.namedBy << ")";
    }
};

// The image files that a package's image table (Data/Image_Info.plist, each name in the folder
// its id range gives) and its layout files (every picture file a node names) call for and the
// package under `root` lacks, one entry per name and naming file, sorted. Sheet frames are not
// files and are left to the layout check. Leaves the resource root pointing at `root`.
std::vector<MissingImage> missingPackageImages(const std::string& root);

} // namespace testsupport
