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

// The pictures that a package's image table (Data/Image_Info.plist, each name in the folder its
// id range gives) and its layout files (every picture or sheet file a node names, and every sheet
// frame, looked for in the layout's own sheets or, when it loads none, in any sheet of the
// package) call for and the package under `root` lacks, one entry per name and naming file,
// sorted. Leaves the resource root pointing at `root`.
std::vector<MissingImage> missingPackageImages(const std::string& root);

// The pictures that the code under `sourceDirs` names as string literals and the package under
// `root` lacks: a "Texture/..." file, or a bare "name.png" as a frame of one of the package's
// sheets. Comment lines are skipped; names built at run time are not seen. Sorted, the naming file
// relative to its source folder's parent.
std::vector<MissingImage> missingCodeImages(const std::string& root, const std::vector<std::string>& sourceDirs);

// The pictures of the package under `root` (relative names, sorted) that no row of the stand-in
// table paints: a file's own row, or for a sheet's picture a row of a frame of its list.
std::vector<std::string> picturesWithoutStandinRow(const std::string& root, const std::string& table);

// A picture name the code builds at run time from a pattern with one number in it ("%d", or
// "%02d" for two digits), and the lowest and highest numbers the game fills it with.
struct NamePattern {
    std::string pattern;
    int lowest = 0;
    int highest = 0;
};

// The names a pattern gives, from its lowest number to its highest.
std::vector<std::string> namesOfPattern(const NamePattern& pattern);

// Of the names `patterns` give, those the package under `root` lacks or no row of the stand-in
// table paints, each with its pattern, sorted.
std::vector<MissingImage> missingPatternImages(const std::string& root, const std::string& table,
                                               const std::vector<NamePattern>& patterns);

// The "Texture/..." picture names with '%' that the code under `sourceDirs` writes as string
// literals and `patterns` does not list, each with its file as in missingCodeImages. Sorted.
std::vector<MissingImage> unlistedCodePatterns(const std::vector<std::string>& sourceDirs,
                                               const std::vector<NamePattern>& patterns);

} // namespace testsupport
