#pragma once

class HeroPartner;

// What the hub's partner strip knows of its cells: the hero cell size the hub's layout gives,
// and the line-up's partner records by position. Holds the image-name table loaded while it
// lives, for the cards' pictures. Owned by the hub centre layer; main thread only.
class MainScenePartner {
public:
    MainScenePartner();
    ~MainScenePartner();
    MainScenePartner(const MainScenePartner&) = delete;
    MainScenePartner& operator=(const MainScenePartner&) = delete;

    // The record at the position of the main screen's partner list; null outside the list or
    // where the entry is no partner.
    HeroPartner* getHeroPartnerAt(int index) const;
    int getHeroPartnerCount() const;

    float getHeroWidth() const { return m_HeroWidth; }
    void setHeroWidth(float width) { m_HeroWidth = width; }
    float getHeroHeight() const { return m_HeroHeight; }
    void setHeroHeight(float height) { m_HeroHeight = height; }

private:
    float m_HeroWidth = 0.0f;
    float m_HeroHeight = 0.0f;
    // Released on destruction only when this object's load took the table.
    bool m_imageTableLoaded = false;
};
