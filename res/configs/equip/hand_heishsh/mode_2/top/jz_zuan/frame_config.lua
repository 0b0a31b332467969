local root = {
	plistName = "default/jz_zuan_default_top_2.plist",
	frames = {
		{
			frameName = "jz_zuan_default_top_2_01.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_2_02.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_2_03.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.90,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_2_04.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.85,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_top_2_05.png",
			posX = 20.56,
			posY = -34.96,
			scale = 0.90,
			rotation = 2.00
		},
		{
			frameName = "jz_zuan_default_top_2_06.png",
			posX = 13.12,
			posY = -21.92,
			scale = 0.85,
			rotation = 4.00
		},
		{
			frameName = "jz_zuan_default_top_2_07.png",
			posX = 5.68,
			posY = -8.88,
			scale = 0.90,
			rotation = 6.00
		},
		{
			frameName = "jz_zuan_default_top_2_08.png",
			posX = 28.00,
			posY = -48.00,
			scale = 0.85,
			rotation = 0.00
		}
	}
}
return root