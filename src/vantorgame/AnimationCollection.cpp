/*
 * Builds the table of animation definitions from the configuration and fills in their sprite
 * sheets over several frames. init reads, scales and queues the definitions and starts the
 * workers; each initUpdate then walks on through the queue, taking a worker's sheet or converting
 * on the spot, and drops queue and workers at the end. Queue and table share the same definition
 * objects, so a finished sheet is at once visible through getDefinition.
 */
#include "vantorgame/AnimationCollection.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/formats/Xml.hpp"
#include "platform/system/Services.hpp"
#include "vantorgame/AnimationUtils.hpp"
#include "utils/BitmapUtils.hpp"
#include "vantorgame/SheetWorkers.hpp"
#include "vantorgame/constants/AssetTypes.hpp"
#include "vantorgame/interfaces/IEmbeddedAssets.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace zozizav {

int AnimationCollection::cutTimePerFrame = 200;
double AnimationCollection::globalScale = 1;
int AnimationCollection::conversionWorkers = 0;

namespace {

// Truncates towards zero, so at scale 0.5 a width of 25 becomes 12 and an offset of -25 becomes
// -12.
int scaled(int designUnits) { return static_cast<int>(std::trunc(designUnits * AnimationCollection::globalScale)); }

} // namespace

AnimationCollection& AnimationCollection::instance() { return *_instance.instance(); }

AnimationCollection* AnimationCollection::instanceIfAny() { return _instance.ifAnyRaw(); }

void AnimationCollection::resetInstance() { _instance.release(_instance.ifAnyRaw()); }

AnimationCollection::AnimationCollection() = default;

// Defined here because deleting the unique_ptr member needs the full SheetWorkers type, which the
// header only declares.
AnimationCollection::~AnimationCollection() = default;

void AnimationCollection::init(const pugi::xml_node& config, const IEmbeddedAssets& assets)
{
    _assets = &assets;
    pugi::xml_node root = config;
    // A document's first level holds the root element, so the search for movieclips has to start
    // one level further down.
    if (config.type() == pugi::node_document) {
        root = config.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    }
    std::vector<std::string> order; // document order of first appearance
    for (pugi::xml_node movieclips : root.children("movieclips")) {
        for (const pugi::xml_node& node : platform::Xml::descendants(movieclips, "animation")) {
            auto definition = std::make_shared<AnimationConfig>();
            definition->loadFromXML(node);
            definition->assetClass = assets.getClassByID(definition->type);
            definition->frameWidth = scaled(definition->frameWidth);
            definition->frameHeight = scaled(definition->frameHeight);
            definition->offsetX = scaled(definition->offsetX);
            definition->offsetY = scaled(definition->offsetY);
            definition->scaleForBitmapConversion *= globalScale;
            std::string id = definition->type;
            // A repeated id keeps its first place in the order, while its later definition
            // replaces the earlier one in the table.
            if (std::find(order.begin(), order.end(), id) == order.end()) {
                order.push_back(id);
            }
            addDefinition(id, std::move(definition));
        }
    }
    // The queue holds every stored definition: the configuration's in document order,
    // then any added before init.
    _definitionsForInit.clear();
    for (const auto& id : order) {
        _definitionsForInit.push_back(_definitions.at(id));
    }
    for (const auto& [id, definition] : _definitions) {
        if (std::find(order.begin(), order.end(), id) == order.end()) {
            _definitionsForInit.push_back(definition);
        }
    }
    _index = 0;
    _workers = std::make_unique<SheetWorkers>();
    // Sheets are later asked for by queue position, so the queue must keep this order until the
    // conversion is complete.
    _workers->start(_definitionsForInit, conversionWorkers);
}

void AnimationCollection::initUpdate()
{
    if (_isInitComplete) {
        return;
    }
    // The counter starts at 2, so the first call only counts down and the second does the first
    // work; from then on it no longer holds anything back.
    if (--_delay > 0) {
        return;
    }
    const auto& clock = *platform::services().clock;
    std::int64_t spent = 0;
    while (_index < _definitionsForInit.size()) {
        AnimationConfig& definition = *_definitionsForInit[_index];
        // Moved on before the work, so a conversion that throws is not tried again by the next
        // slice. The position of the current definition is therefore _index - 1 below.
        ++_index;
        std::int64_t started = clock.milliseconds();
        if (!_workers || !_workers->take(_index - 1, definition)) {
            convert(definition);
        }
        spent += clock.milliseconds() - started;
        if (!_firstCutComplete) {
            _firstCutComplete = true;
            break;
        }
        // Checked after each definition, so a slice handles at least one. With a limit of 200 and
        // conversions of 90 ms each, it stops after the third, at 270.
        if (spent >= cutTimePerFrame) {
            break;
        }
    }
    // An empty queue also ends here, on the first working slice.
    if (_index >= _definitionsForInit.size()) {
        _isInitComplete = true;
        _definitionsForInit.clear();
        _workers.reset();
    }
}

void AnimationCollection::convert(AnimationConfig& definition) const
{
    const std::string& type = definition.assetType;
    if (type == AssetTypes::EXTERNAL_IMAGE || type == AssetTypes::COMPLEX_SPRITESHEET) {
        definition.spriteSheet = sheetFromRegistry(definition);
    } else if (type == AssetTypes::MOVIECLIP_AS_BITMAP) {
        // The flag chooses a ready-made image from the registry over drawing the clip's frames.
        if (definition.useExternalBitmap) {
            definition.spriteSheet = sheetFromRegistry(definition);
        } else {
            AnimationUtils::createSpriteSheetFromMovieClip(definition);
        }
    }
    // "MovieClip" and unknown types play live or show nothing: no work.
}

std::shared_ptr<platform::BitmapData> AnimationCollection::sheetFromRegistry(const AnimationConfig& definition) const
{
    if (!_assets) {
        return nullptr;
    }
    auto image = _assets->getClassByID(definition.assetClassName).makeBitmap();
    // The sheet shrinks by the same factor that init applied to the frame sizes. A null image is
    // passed on as it is, leaving the definition without a sheet.
    if (image && globalScale != 1) {
        image = BitmapUtils::scale(*image, image->width() * globalScale, image->height() * globalScale);
    }
    return image;
}

double AnimationCollection::initPercentComplete() const
{
    // Has to come first: completion clears the queue, which would otherwise read as 0. Before
    // that, 3 of 4 taken gives 0.75.
    if (_isInitComplete) {
        return 1;
    }
    if (_definitionsForInit.empty()) {
        return 0;
    }
    return std::min(1.0, double(_index) / double(_definitionsForInit.size()));
}

std::shared_ptr<AnimationConfig> AnimationCollection::getDefinition(const std::string& id) const
{
    auto it = _definitions.find(id);
    return it == _definitions.end() ? nullptr : it->second;
}

void AnimationCollection::addDefinition(const std::string& id, std::shared_ptr<AnimationConfig> definition)
{
    // Whoever already holds a replaced definition keeps the old object. A definition added after
    // init is stored but not queued, so no slice converts it.
    _definitions.insert_or_assign(id, std::move(definition));
}

std::vector<std::shared_ptr<AnimationConfig>> AnimationCollection::getAllDefinitions() const
{
    std::vector<std::shared_ptr<AnimationConfig>> all;
    all.reserve(_definitions.size());
    for (const auto& [id, definition] : _definitions) {
        all.push_back(definition);
    }
    return all;
}

} // namespace zozizav
