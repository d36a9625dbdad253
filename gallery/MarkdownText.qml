import Kyrane.Gallery.Kit

// Guides, usage notes and component references share the kit's renderer.
Documentation {
}
