// The files of the small local world, written at start-up by the project's own writers into
// one folder: under "served/" what the resource side hands out (the two maps with their
// generated tile images, the figures of the role, the NPCs and the signposts, the mercenary's
// icon, the skill icons, the resource list), beside it the documents the
// HTTP side answers with (the DNS document, the server list), the image pack of the tiles and
// the settings a host needs to find this world. Everything is made of plain shapes and colours.
#pragma once

#include <string>

namespace peer::world {

class WorldFiles {
  public:
    // What the documents name: the addresses of the running world.
    struct Addresses {
        std::string dnsUrl;   // "http://127.0.0.1:<port>/dns"
        std::string resUrl;   // "http://127.0.0.1:<port>/res"
        std::string areaUrl;  // "http://127.0.0.1:<port>/area/": server list and server detail
    };

    // folder: created when missing; a trailing '/' is added.
    explicit WorldFiles(std::string folder);

    // Writes every file; false (with a line on stderr) when one cannot be written.
    bool writeServed() const;
    bool writeDocuments(const Addresses& addresses) const;

    const std::string& folder() const { return m_strFolder; }
    std::string servedFolder() const { return m_strFolder + "served/"; }
    std::string dnsPath() const { return m_strFolder + "dns.json"; }
    std::string serverListPath() const { return m_strFolder + "serverlist.json"; }
    std::string settingsPath() const { return m_strFolder + "setting.plist"; }
    // The tiles of both maps packed for the game's image pool ("cache/qorPngFilePool.bin"
    // among a host's resources).
    std::string imagePackPath() const { return m_strFolder + "qorPngFilePool.bin"; }

    // Served names, relative to servedFolder().
    static std::string mapName(int mapId);                // "export/map<id>.m"
    static std::string tileName(int image, bool png24);   // "export/png8/tile<n>.png"
    static std::string figureName(int figure);            // "imageresource/<id>/<id>.ani"
    static std::string itemIconName(int icon);            // "itemimage/itemImage_<id>.png"
    static std::string resourceListName();                // "resconfig/resconfig_iphone"
    static std::string itemImageName(int id);             // "itemimage/itemImage_<id>.png"

    // The first tile image of each map and how many it has.
    static int firstTile(int mapId);
    static constexpr int kTilesPerMap = 4;

    // The documents as the servers send them.
    static std::string serverListDocument();
    static std::string dnsDocument(const Addresses& addresses);
    // The packaged settings with this world's addresses: a release build (the DNS document
    // from "releasedns"), tutorials off.
    static std::string settingsDocument(const Addresses& addresses);

  private:
    bool write(const std::string& path, const std::string& bytes) const;

    std::string m_strFolder;
};

}  // namespace peer::world
