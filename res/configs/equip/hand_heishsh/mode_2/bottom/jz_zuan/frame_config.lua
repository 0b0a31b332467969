local root = {
	plistName = "default/jz_zuan_default_bottom_2.plist",
	frames = {
		{
			frameName = "jz_zuan_default_bottom_2_01.png",
			posX = -27.00,
			posY = 52.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_02.png",
			posX = -27.00,
			posY = 52.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_03.png",
			posX = -27.00,
			posY = 52.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_04.png",
			posX = -27.00,
			posY = 52.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_05.png",
			posX = -18.54,
			posY = 36.04,
			scale = 1.00,
			rotation = 2.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_06.png",
			posX = -10.08,
			posY = 20.08,
			scale = 1.00,
			rotation = 4.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_07.png",
			posX = -1.62,
			posY = 4.12,
			scale = 1.00,
			rotation = 6.00
		},
		{
			frameName = "jz_zuan_default_bottom_2_08.png",
			posX = -27.00,
			posY = 52.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root