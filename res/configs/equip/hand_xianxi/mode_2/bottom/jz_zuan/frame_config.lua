local root = {
	plistName = "xianxi/jz_zuan_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_zuan_xianxi_bottom_2_01.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_02.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_03.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_04.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_05.png",
			posX = -14.46,
			posY = 36.00,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_06.png",
			posX = -4.92,
			posY = 18.00,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_07.png",
			posX = 4.62,
			posY = 0.00,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_zuan_xianxi_bottom_2_08.png",
			posX = -24.00,
			posY = 54.00,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root