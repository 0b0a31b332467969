local root = {
	plistName = "default/jz_zuan_default_top_1.plist",
	frames = {
		{
			frameName = "jz_zuan_default_top_1_01.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_1_02.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_1_03.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.90,
			rotation = 0.00
		}
	}
}
return root