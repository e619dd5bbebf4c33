#pragma once

#include <algorithm>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

// The letters refused on one side of the fragment during one move: a refusal
// depends on nothing but the letter, so each is looked up once.
class RefusedLetters
{
public:
    bool contains(std::string_view letter) const
    {
        if (letter.size() == 1)
            return m_bytes[static_cast<unsigned char>(letter[0])];
        return std::find(m_longer.begin(), m_longer.end(), letter) != m_longer.end();
    }

    void add(std::string_view letter)
    {
        if (letter.size() == 1)
            m_bytes[static_cast<unsigned char>(letter[0])] = true;
        else
            m_longer.emplace_back(letter);
    }

private:
    std::bitset<256> m_bytes;
    std::vector<std::string> m_longer;
};
