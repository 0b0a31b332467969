local root = {
	plistName = "xianxi/jz_lanbs_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_bottom_2_01.png",
			posX = -25.50,
			posY = 55.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_02.png",
			posX = -25.50,
			posY = 55.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_03.png",
			posX = -25.50,
			posY = 55.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_04.png",
			posX = -25.50,
			posY = 55.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_05.png",
			posX = -15.99,
			posY = 37.53,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_06.png",
			posX = -6.48,
			posY = 19.56,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_07.png",
			posX = 3.03,
			posY = 1.59,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_lanbs_xianxi_bottom_2_08.png",
			posX = -25.50,
			posY = 55.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root