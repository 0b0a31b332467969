local root = {
	plistName = "xianxi/jz_jin_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_jin_xianxi_bottom_2_01.png",
			posX = -28.00,
			posY = 54.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_02.png",
			posX = -28.00,
			posY = 54.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_03.png",
			posX = -28.00,
			posY = 54.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_04.png",
			posX = -28.00,
			posY = 54.00,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_05.png",
			posX = -18.94,
			posY = 36.96,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_06.png",
			posX = -9.88,
			posY = 19.92,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_07.png",
			posX = -0.82,
			posY = 2.88,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "jz_jin_xianxi_bottom_2_08.png",
			posX = -28.00,
			posY = 54.00,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root